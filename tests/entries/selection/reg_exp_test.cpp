/*
 * Pins down the pattern language of CRegExp: which patterns compile, which texts they find, and
 * that a search through a long text ends.
 */
#include "entries/selection/reg_exp.h"

#include <gtest/gtest.h>

TEST(RegExp, FindsWhatThePatternSays)
{
    struct Case
    {
        const char* pattern;
        std::vector<const char*> found;
        std::vector<const char*> missed;
    };
    // Outside a class, ^ is special only at the start and $ only at the end. A ] that comes first
    // in a class, even after a -, belongs to the class. The empty text is found only by ^ and ^$.
    const Case cases[] = {
        {"ride", {"Long ride", "rride"}, {"Long Ride", "rid", ""}},
        {"^Race", {"Race day"}, {"Big Race"}},
        {"day$", {"Race day", "day by day"}, {"day off"}},
        {"a$b", {"a$b"}, {"ab"}},
        {"a$*", {"a", "a$$"}, {"$"}},
        {"x^", {"x^"}, {"x"}},
        {"a.b", {"a\nb"}, {"ab"}},
        {"[a-c]x", {"ax", "bx", "cx"}, {"dx", "-x"}},
        {"[c-a]", {"c"}, {"a", "b"}},
        {"[^0-9]", {"a1"}, {"12", ""}},
        {"[]]", {"]"}, {"["}},
        {"[-]a]", {"-", "]", "a"}, {"b"}},
        {"[a-]", {"-"}, {"b"}},
        {"[\\]", {"\\"}, {"]"}},
        {"[\xE0-\xFF]", {"caf\xE9", "\xFF"}, {"cafe"}},
        {"b[^a]", {"bb"}, {"b", "ba"}},
        {"lo+ng", {"long", "loong"}, {"lng"}},
        {"lo*+*ng", {"long", "loong", "lng"}, {"lang"}},
        {"a.*b.*c$", {"a b c b c"}, {"a b c b"}},
        {"a*ab", {"aaab", "acab"}, {"aaa"}},
        {"\\.\\", {"end."}, {"end"}},
        {"\\", {}, {"\\", "a", ""}},
        {"$", {}, {"a", ""}},
        {"x*", {"a"}, {""}},
        {"^", {"a", ""}, {}},
        {"^$", {""}, {"a"}},
    };
    // One matcher serves all cases, so each Compile must fully replace the pattern before it.
    CRegExp matcher;
    for (const Case& test : cases) {
        ASSERT_TRUE(matcher.Compile(test.pattern)) << test.pattern;
        for (const char* text : test.found)
            EXPECT_TRUE(matcher.Search(text)) << test.pattern << " in " << text;
        for (const char* text : test.missed)
            EXPECT_FALSE(matcher.Search(text)) << test.pattern << " in " << text;
    }
}

TEST(RegExp, ABadPatternIsRefusedAndMatchesNothing)
{
    // [] and [-] are refused because their ] counts as a member and the class stays open; *x, +
    // and ^* have nothing to repeat.
    for (const char* pattern : {"", "[abc", "[", "[^", "[]", "[-]", "[a-", "*x", "+", "^*", "^a["}) {
        CRegExp matcher;
        EXPECT_FALSE(matcher.Compile(pattern)) << pattern;
        EXPECT_FALSE(matcher.Search("abc")) << pattern;
    }
}

TEST(RegExp, ManyClosuresOverALongNoteComeToAnEnd)
{
    const std::string note(60000, 'a');
    CRegExp matcher;
    // Without a b in the text, trying each way to share 60000 letters among seven closures would
    // practically not end.
    ASSERT_TRUE(matcher.Compile("a*a*a*a*a*a*a*b"));
    EXPECT_FALSE(matcher.Search(note));
    EXPECT_TRUE(matcher.Search(note + "b"));
}
