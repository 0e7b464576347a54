#pragma once

#include <string_view>

class QWidget;

// Screenshots are only taken while the environment variable KADENZO_SCREENSHOTS names a folder for them.

void SaveScreenshot(QWidget& window, std::string_view name);
/// Keeps one picture for each class of window: of those offered, the one that shows the most.
void OfferScreenshot(QWidget& window);
