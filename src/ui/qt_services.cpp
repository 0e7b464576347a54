/*
 * Shows the program's messages as Qt message boxes and lets it wait without its windows freezing.
 * Show turns a message's icon, buttons and default into Qt's, and the pressed button back into an
 * answer. Show and Wait each run an event loop of their own, so timers can run other code of the
 * program before they return.
 */
#include "ui/qt_services.h"

#include "ui/desktop.h"
#include "ui/help/help.h"
#include "ui/qt_text.h"
#include "util/app_options.h"
#include "util/string_table.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Show reads this both ways, from answers to buttons and from the pressed button to its answer, so
// an answer without an entry could be neither offered nor returned.
constexpr std::pair<Answer, QMessageBox::StandardButton> kButtons[] = {{Answer::Ok, QMessageBox::Ok},
                                                                       {Answer::Cancel, QMessageBox::Cancel},
                                                                       {Answer::Yes, QMessageBox::Yes},
                                                                       {Answer::No, QMessageBox::No}};

QMessageBox::Icon IconOf(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Exclamation: return QMessageBox::Warning;
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Notices and warnings share one setting. A box without an icon has none and always sounds.
bool IsAudible(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
    case BoxIcon::Exclamation: return GetProfileBool(Section::kOptions, "SoundNotify", true);
    case BoxIcon::Question: return GetProfileBool(Section::kOptions, "SoundQuestion", true);
    case BoxIcon::Stop: return GetProfileBool(Section::kOptions, "SoundStop", true);
    case BoxIcon::None: break;
    }
    return true;
}

/// The first is the default.
std::vector<Answer> AnswersOf(BoxButtons buttons)
{
    // The order matters at both ends: Show falls back on the last answer when no button of
    // kButtons was pressed.
    switch (buttons) {
    case BoxButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case BoxButtons::YesNo: return {Answer::Yes, Answer::No};
    case BoxButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case BoxButtons::Ok: break;
    }
    return {Answer::Ok};
}

/// Gives a message that has a help page a button for it, which leaves the box open.
void OfferHelp(QMessageBox& box, const Message& message)
{
    if (message.id != Msg::ComputedSpeedVeryHigh && message.id != Msg::AverageSpeedVeryHigh)
        return;
    QPushButton* button = box.addButton(QMessageBox::Help);
    // Qt has connected the click to closing the box. This cuts every receiver of the signal, so it
    // must come before the help is connected.
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, button, [] { ShowHelp(HelpTopic::HighAverageSpeed); });
}

} // namespace

Answer CQtMessageBoxes::Show(const Message& message, const BoxType& type)
{
    QMessageBox box(IconOf(type.icon), ToQt(kProgramName), QString::fromStdU16String(message.text.characters),
                    QMessageBox::NoButton, TopWindow());
    // Otherwise Qt could take a text with tags in it for rich text.
    box.setTextFormat(Qt::PlainText);
    const std::vector<Answer> answers = AnswersOf(type.buttons);
    for (const auto& [answer, button] : kButtons) {
        if (std::ranges::count(answers, answer))
            box.addButton(button);
        // A button must be in the box before it can become the default, hence the order within the
        // loop.
        if (answer == type.defaultAnswer.value_or(answers.front()))
            box.setDefaultButton(button);
    }
    OfferHelp(box, message);
    if (IsAudible(type.icon))
        QApplication::beep();

    // A busy cursor set by the caller would otherwise stay over the box; restoring brings it back.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    QApplication::restoreOverrideCursor();
    for (const auto& [answer, button] : kButtons)
        if (button == pressed)
            return answer;
    return answers.back();
}

void CRepaintingClock::Wait(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    // A count and not a flag, for code run by the loop may wait as well: the count goes 1, 2, 1,
    // and IsWaiting stays true until the outer wait ends.
    ++s_waits;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --s_waits;
}
