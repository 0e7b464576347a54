#include "app/frame/lock_keys.h"

#include <QGuiApplication>

// Last, and in no other file, because of its macros.
#include <X11/XKBlib.h>

std::optional<bool> IsLockKeyOn(const char* name)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    Bool isOn = False;
    if (!display || !XkbGetNamedIndicator(display, XInternAtom(display, name, False), nullptr, &isOn, nullptr, nullptr))
        return std::nullopt;
    return isOn != False;
}
