#pragma once

#include "ui/help/help.h"

#include <QObject>

class QWidget;

/// Help on a command in place of the command: F1 in an open menu, and the help pointer of Shift+F1.
class CContextHelp : public QObject
{
public:
    explicit CContextHelp(QWidget& window);
    ~CContextHelp() override;

    /// The next click shows help on what it hits, which is `elsewhere` for anything but a command. Esc gives up.
    void StartPointing(HelpTopic elsewhere);
    bool IsPointing() const { return m_elsewhere.has_value(); }
    /// Ends the pointing, closes the menus and shows the topic.
    void Explain(HelpTopic topic);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool OnKey(QWidget& widget, int key);
    bool OnClick(QWidget& widget, QPoint position);
    void StopPointing();

    QWidget& m_window;
    std::optional<HelpTopic> m_elsewhere;
};
