#pragma once

#include <utility>

/// A place where the program at its start, or a test, puts its own `Service` in place of the default one.
template <class Service>
class Seam
{
public:
    /// Puts a service in force for as long as it lives.
    class Override
    {
    public:
        explicit Override(Service& service) : m_previous(std::exchange(s_current, &service)) {}
        ~Override() { s_current = m_previous; }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Service* m_previous;
    };

    /// The service in force, or `fallback` when there is none.
    static Service& Or(Service& fallback) { return s_current ? *s_current : fallback; }

private:
    static inline Service* s_current = nullptr;
};
