#pragma once

/// While it lives, the help is a narrow window at the edge of the screen that the main window cannot cover, to be read
/// beside a run of dialogs. It closes at the end.
class CHelpBesideDialogs
{
public:
    CHelpBesideDialogs();
    ~CHelpBesideDialogs();
    CHelpBesideDialogs(const CHelpBesideDialogs&) = delete;
    CHelpBesideDialogs& operator=(const CHelpBesideDialogs&) = delete;
};
