#pragma once

#include <QObject>

#include <vector>

class QLabel;
class QStatusBar;
struct CommandState;

/// What the status bar shows beside the prompts: the lock keys, and the state of the active document.
class CStatusPanes : public QObject
{
public:
    explicit CStatusPanes(QStatusBar& bar);

    void Update(const CommandState& state);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateLockKeys();

    std::vector<std::pair<const char*, QLabel*>> m_lockKeys;
    QLabel* m_viewOption;
    QLabel* m_readOnly;
    QLabel* m_entryCount;
};
