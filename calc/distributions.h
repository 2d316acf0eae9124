#pragma once

// Quantiles and tails of the F and normal distributions, from Boost.Math. Each fails (the error
// trap's Failure) where the library cannot give a finite answer, so that no "inf" or "nan"
// reaches a field.
namespace calc {

// The p-quantile of the F distribution with df1 and df2 degrees of freedom, and the x that the
// upper tail q lies beyond, each computed from its own tail: fQuantile(.025, 199, 2189) is about
// .8068, fUpperQuantile(.025, 199, 2189) about 1.2175.
double fQuantile(double p, double df1, double df2);
double fUpperQuantile(double q, double df1, double df2);

// P(F <= x) and P(F >= x), each computed directly, so that a tail too small for 1 minus the
// other keeps its digits: fUpperTail(1.3182, 40, 150) is about .1207.
double fLowerTail(double x, double df1, double df2);
double fUpperTail(double x, double df1, double df2);

// The z that the upper tail q of the standard normal distribution lies beyond:
// normalUpperQuantile(.025) is about 1.96.
double normalUpperQuantile(double q);

}  // namespace calc
