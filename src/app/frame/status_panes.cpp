#include "app/frame/status_panes.h"

#include "app/commands/enabling_rules.h"
#include "app/document/kadz_doc.h"
#include "app/frame/lock_keys.h"
#include "ui/dialog/controls.h"
#include "ui/qt_text.h"
#include "util/string_table.h"

#include <QApplication>
#include <QPainter>
#include <QStatusBar>

namespace {

constexpr std::pair<const char*, const char*> kLockKeys[] = {
    {"Caps Lock", "CAP"}, {"Num Lock", "NUM"}, {"Scroll Lock", "SCRL"}};
// Enough for a word before the ellipsis.
constexpr int kLeastMessageCharacters = 10;

/// A line that takes the room that the panes leave it, and ends in an ellipsis where that is too little.
class CMessagePane : public QLabel
{
public:
    explicit CMessagePane(const QString& text) : QLabel(text)
    {
        setObjectName("message");
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        SetLeastWidth(*this, kLeastMessageCharacters);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, room.width()), foregroundRole());
    }
};

QLabel* AddPane(QStatusBar& bar, const std::string& name, int characters, const QString& toolTip)
{
    QLabel* pane = Label(name);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFixedWidth(bar.fontMetrics().horizontalAdvance(u'0') * characters);
    pane->setToolTip(toolTip);
    bar.addPermanentWidget(pane);
    return pane;
}

} // namespace

CStatusPanes::CStatusPanes(QStatusBar& bar)
{
    std::string ready(kProgramTitle); // built in place: g++ 12 at -O2 -g takes a sum of temporaries out of bounds
    ready += ". For Help, press F1";
    // Qt draws a prompt itself, unshortened, in the room left of the first permanent widget. This pane is that widget,
    // and shows the prompts instead.
    auto* message = new CMessagePane(ToQt(ready));
    bar.addPermanentWidget(message, 1);
    QObject::connect(&bar, &QStatusBar::messageChanged, message,
                     [message, idle = message->text()](const QString& prompt) {
                         message->setText(prompt.isEmpty() ? idle : prompt);
                     });
    for (const auto& [key, text] : kLockKeys) {
        if (IsLockKeyOn(key).has_value()) {
            m_lockKeys.emplace_back(key, AddPane(bar, text, 5, key));
            m_lockKeys.back().second->setText(text);
        }
    }
    m_viewOption = AddPane(bar, "viewOption", 18, "The calendar's view option");
    m_readOnly = AddPane(bar, "readOnly", 5,
                         "RW: the document can be changed. RO: it is read-only, or its file cannot be written");
    m_entryCount = AddPane(bar, "entryCount", 13, "Bicycle entries / selected bicycle entries");
    // Qt lets a window be narrower than its status bar, whose panes would then lie over one another.
    bar.setSizePolicy(QSizePolicy::Preferred, bar.sizePolicy().verticalPolicy());
    UpdateLockKeys();
    qApp->installEventFilter(this);
}

void CStatusPanes::Update(const CommandState& state)
{
    if (!state.doc) {
        for (QLabel* pane : {m_viewOption, m_readOnly, m_entryCount})
            pane->clear();
        return;
    }
    const CViewOption* option = state.diary.viewOptions.GetCurrentOption();
    const QString name = option ? ToQt(option->GetName()) : QString();
    m_viewOption->setText(m_viewOption->fontMetrics().elidedText(name, Qt::ElideRight, m_viewOption->width()));
    m_readOnly->setText(state.doc->IsReadOnly() || state.doc->IsFileReadOnly() ? "RO" : "RW");
    m_entryCount->setText(QString("%1/%2").arg(state.diary.bikeEntries.size()).arg(state.selectedRides));
}

bool CStatusPanes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWindowType() && (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusIn))
        UpdateLockKeys();
    return false;
}

void CStatusPanes::UpdateLockKeys()
{
    for (const auto& [key, pane] : m_lockKeys)
        pane->setEnabled(IsLockKeyOn(key).value_or(false));
}
