#include "calc/distributions.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>

#include "calc/arithmetic.h"

namespace calc {
namespace {

namespace policies = boost::math::policies;

// Doubles throughout: by default the library computes a double in long double, which on x86
// buys digits no four-place result shows, and in WebAssembly is a 128-bit software type, slow
// and large. Errors come back as values that finite() turns into the error trap's Failure,
// rather than as exceptions whose messages pull the library's formatting into the program.
using Policy = policies::policy<policies::promote_float<false>, policies::promote_double<false>,
                                policies::domain_error<policies::errno_on_error>,
                                policies::pole_error<policies::errno_on_error>,
                                policies::overflow_error<policies::errno_on_error>,
                                policies::evaluation_error<policies::errno_on_error>,
                                policies::rounding_error<policies::errno_on_error>,
                                policies::indeterminate_result_error<policies::errno_on_error>>;

using FDistribution = boost::math::fisher_f_distribution<double, Policy>;
using NormalDistribution = boost::math::normal_distribution<double, Policy>;

}  // namespace

double fQuantile(double p, double df1, double df2) {
    return detail::finite(boost::math::quantile(FDistribution(df1, df2), p));
}

// By the F distribution's symmetry, the x beyond which q lies is the reciprocal of the
// q-quantile with the degrees of freedom swapped; the library's own complement reads an
// uninitialised value where its errors are returned rather than thrown.
double fUpperQuantile(double q, double df1, double df2) {
    return detail::divide(1, fQuantile(q, df2, df1));
}

double fLowerTail(double x, double df1, double df2) {
    return detail::finite(boost::math::cdf(FDistribution(df1, df2), x));
}

double fUpperTail(double x, double df1, double df2) {
    return detail::finite(boost::math::cdf(boost::math::complement(FDistribution(df1, df2), x)));
}

double normalUpperQuantile(double q) {
    return detail::finite(boost::math::quantile(boost::math::complement(NormalDistribution(), q)));
}

}  // namespace calc
