/*
 * Plays a calculation's steps in order, writing results into fields and pausing at each message
 * until its box closes. The steps, the box, the fields and the final callback travel together in
 * one shared Playback. Each box's closing callback holds a copy, so the Playback lives until the
 * last step has run.
 */
#include "ui/windows/outcomeplayer.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <memory>
#include <utility>

#include "ui/controls/messagebox.h"

namespace ui {
namespace {

struct Playback {
    calc::Outcome outcome;
    MessageBox& messageBox;
    std::vector<QPointer<QLineEdit>> resultFields;
    std::function<void()> then;
};

void playFrom(const std::shared_ptr<const Playback>& playback, std::size_t next) {
    const std::vector<calc::Step>& steps = playback->outcome.steps;
    for (; next < steps.size(); ++next) {
        const QString text = QString::fromStdString(steps[next].text);
        if (steps[next].kind == calc::Step::Kind::Message) {
            playback->messageBox.show(text, [playback, next] { playFrom(playback, next + 1); });
            return;
        }
        // With the single-field overload the list has one entry, so a result step must name field
        // 0, and at() throws on any higher index.
        const QPointer<QLineEdit>& field =
            playback->resultFields.at(static_cast<std::size_t>(steps[next].field));
        // A QPointer turns null when its field is destroyed while a box is open, and it is also
        // null when a null field was passed, so the write is skipped.
        if (!field.isNull()) {
            field->setText(text);
        }
    }
    if (playback->then) {
        playback->then();
    }
}

}  // namespace

void playOutcome(calc::Outcome outcome, MessageBox& messageBox,
                 const std::vector<QLineEdit*>& resultFields, std::function<void()> then) {
    std::vector<QPointer<QLineEdit>> fields(resultFields.begin(), resultFields.end());
    playFrom(std::make_shared<const Playback>(
                 Playback{std::move(outcome), messageBox, std::move(fields), std::move(then)}),
             0);
}

void playOutcome(calc::Outcome outcome, MessageBox& messageBox, QLineEdit* resultField,
                 std::function<void()> then) {
    playOutcome(std::move(outcome), messageBox, std::vector<QLineEdit*>{resultField},
                std::move(then));
}

}  // namespace ui
