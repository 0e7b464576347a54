#pragma once

#include <bitset>
#include <string_view>
#include <vector>

/// The patterns of the text search: literals, ".", "[a-z]", "[^a-z]", "*", "+", "\", a leading "^" and a trailing "$".
/// Case matters. A search takes at most as many steps as the pattern's length times the text's.
class CRegExp
{
public:
    /// False for a bad pattern, after which nothing matches.
    bool Compile(std::string_view pattern);
    /// Whether the pattern matches anywhere. Without "^" a match must begin at a character, so none is found in an
    /// empty text.
    bool Search(std::string_view text);

private:
    using CharSet = std::bitset<256>;

    /// One character of a set, or as a closure any number of them.
    struct Node
    {
        CharSet characters;
        bool isClosure = false;

        bool Accepts(std::string_view text, std::size_t position) const
        {
            return position < text.size() && characters[static_cast<unsigned char>(text[position])];
        }
    };

    bool CompileNext(std::string_view& pattern);
    bool CompileClass(std::string_view& pattern);
    bool CompileClosure(char sign);
    bool MatchHere(std::size_t position, std::size_t node);
    bool MatchClosure(std::size_t position, std::size_t node);

    std::vector<Node> m_nodes;
    bool m_atStart = false;
    bool m_atEnd = false;

    std::string_view m_text;
    /// For each node and position of the text, whether that closure has stood there before. It then failed there.
    std::vector<bool> m_tried;
};
