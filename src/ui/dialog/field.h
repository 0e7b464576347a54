#pragma once

#include "util/message_box.h"

#include <functional>
#include <vector>

/// The side of a widget that is tied to a variable.
///
/// The variable follows every edit at once and is not touched otherwise: a value that the user leaves alone comes out
/// exactly as it went in. Handlers hear only of what the user does, never of what the program fills in.
class CField
{
public:
    using Handler = std::function<void()>;

    virtual ~CField() = default;

    /// Brings the widget up to date after the program changed the variable.
    virtual void ShowValue() = 0;
    /// Why what was typed cannot be accepted.
    virtual std::optional<Message> FindFault() const { return std::nullopt; }
    /// Rewrites what was typed in its usual form, when the user moves on.
    virtual void Tidy() {}
    /// Gives up what was typed, for the value that was last shown.
    virtual void Revert() {}

    void OnChange(Handler handler) { m_changeHandlers.push_back(std::move(handler)); }

protected:
    void NotifyChange() const;

private:
    std::vector<Handler> m_changeHandlers;
};

/// A variable of any number or enum type, seen as a `Value`.
template <class Value>
class Binding
{
public:
    template <class T>
    Binding(T& variable) requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
        : m_get([&variable] { return static_cast<Value>(variable); }),
          m_set([&variable](Value value) { variable = static_cast<T>(value); })
    {}

    Value Get() const { return m_get(); }
    void Set(Value value) const { m_set(value); }

private:
    std::function<Value()> m_get;
    std::function<void(Value)> m_set;
};
