/*
 * Compiles a pattern into a row of nodes, each a set of byte values that may be repeated, and
 * looks for that row in a text. Compile takes the pattern apart from the front. Search tries one
 * starting position after another; MatchHere walks the single nodes and leaves the rest to
 * MatchClosure at the first closure, which calls MatchHere for what follows it. All starts of one
 * search share m_tried.
 */
#include "entries/selection/reg_exp.h"

namespace {

unsigned char TakeFirst(std::string_view& text)
{
    const char first = text.front();
    text.remove_prefix(1);
    // Keeps bytes from 128 up as 128 to 255, so that they can index a CharSet; a plain char may be
    // negative.
    return static_cast<unsigned char>(first);
}

bool TakeIf(std::string_view& text, char wanted)
{
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

} // namespace

bool CRegExp::Compile(std::string_view pattern)
{
    *this = {};
    bool sound = !pattern.empty();
    m_atStart = TakeIf(pattern, '^');
    while (sound && !pattern.empty())
        sound = CompileNext(pattern);
    if (!sound)
        *this = {};
    return sound;
}

bool CRegExp::CompileNext(std::string_view& pattern)
{
    const unsigned char sign = TakeFirst(pattern);
    if (sign == '[')
        return CompileClass(pattern);
    if (sign == '*' || sign == '+')
        return CompileClosure(static_cast<char>(sign));

    // Only a "$" at the very end is an anchor; in "a$b" it is a literal.
    if (sign == '$' && pattern.empty())
        m_atEnd = true;
    else if (sign == '.')
        m_nodes.push_back({CharSet().set()});
    else if (sign != '\\')
        m_nodes.push_back({CharSet().set(sign)});
    else if (!pattern.empty())
        m_nodes.push_back({CharSet().set(TakeFirst(pattern))});
    return true;
}

bool CRegExp::CompileClass(std::string_view& pattern)
{
    const bool negated = TakeIf(pattern, '^');
    CharSet members;
    unsigned previous = 0;
    // A "]" directly after "[" or "[^" is a member and does not close the class: "[]a]" holds "]"
    // and "a".
    for (const char literal : {'-', ']'})
        if (TakeIf(pattern, literal))
            members.set(previous = static_cast<unsigned char>(literal));

    while (!TakeIf(pattern, ']')) {
        if (pattern.empty())
            return false;
        unsigned current = TakeFirst(pattern);
        if (current == '-' && !pattern.empty() && !pattern.starts_with(']')) {
            current = TakeFirst(pattern);
            // The range's first character is already a member: for "[a-d]" this adds b, c and d.
            // The counter is wider than a byte, or a range up to 255 would never end.
            for (unsigned code = previous + 1; code <= current; ++code)
                members.set(code);
        } else {
            members.set(current);
        }
        previous = current;
    }
    m_nodes.push_back({negated ? ~members : members});
    return true;
}

bool CRegExp::CompileClosure(char sign)
{
    if (m_nodes.empty())
        return false;
    // "a+" becomes "a" followed by "a*". After a closure nothing is copied, so "a*+" stays "a*".
    if (sign == '+' && !m_nodes.back().isClosure)
        m_nodes.push_back(m_nodes.back());
    m_nodes.back().isClosure = true;
    return true;
}

bool CRegExp::Search(std::string_view text)
{
    m_text = text;
    m_tried.clear();
    // Comes before the check for no nodes, so "^" matches every text and "^$" only an empty one.
    if (m_atStart)
        return MatchHere(0, 0);
    if (m_nodes.empty())
        return false;
    for (std::size_t position = 0; position < text.size(); ++position)
        if (MatchHere(position, 0))
            return true;
    return false;
}

bool CRegExp::MatchHere(std::size_t position, std::size_t node)
{
    for (; node < m_nodes.size(); ++node, ++position) {
        if (m_nodes[node].isClosure)
            return MatchClosure(position, node);
        if (!m_nodes[node].Accepts(m_text, position))
            return false;
    }
    return !m_atEnd || position == m_text.size();
}

bool CRegExp::MatchClosure(std::size_t position, std::size_t node)
{
    // A closure can also stand at the end of the text, hence one position more than characters.
    // With 3 characters, node 2 at position 1 has index 2 * 4 + 1 = 9.
    const std::size_t positions = m_text.size() + 1;
    if (m_tried.empty())
        m_tried.resize(m_nodes.size() * positions);

    // Only whether there is a match counts, so the shortest run may as well come first.
    for (; !m_tried[node * positions + position]; ++position) {
        // A marked place has failed with every longer run from it. For "a*b" in "aaa" the first
        // start marks positions 0 to 3, and the later starts stop at once.
        m_tried[node * positions + position] = true;
        if (MatchHere(position, node + 1))
            return true;
        if (!m_nodes[node].Accepts(m_text, position))
            break;
    }
    return false;
}
