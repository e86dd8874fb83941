#include "platform/rtti/Thunk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct TCounter {
    int value = 0;
    int Get(int offset) const { return value + offset; }
};

} // namespace

// Every kind of callable the tables hold: a captureless lambda, a member
// function pointer with an index beside it (the largest), a data member
// pointer and a flag; each still answers after copies and reassignment,
// which must keep the captures, not alias the source.
TEST(Thunk, CallsWhatItHoldsThroughCopies)
{
    int (TCounter::*get)(int) const = &TCounter::Get;
    int index = 5;
    int TCounter::*field = &TCounter::value;
    bool flag = true;

    std::vector<TThunk<int(TCounter*)>> thunks;
    thunks.emplace_back([](TCounter* c) { return c->value * 2; });
    thunks.emplace_back([get, index](TCounter* c) { return (c->*get)(index); });
    thunks.emplace_back(field);
    thunks.emplace_back([flag](TCounter*) { return flag ? 1 : 0; });
    index = 100; // captured by value
    flag = false;

    TCounter c;
    c.value = 7;
    const std::vector<int> expected = {14, 12, 7, 1};
    for (int round = 0; round < 2; ++round) {
        std::vector<TThunk<int(TCounter*)>> copies = thunks; // copies of copies on the second round
        thunks.assign(copies.rbegin(), copies.rend());
        thunks.assign(copies.begin(), copies.end());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(thunks[i](&c), expected[i]) << "callable " << i << ", round " << round;
    }
}

// Setters: the arguments reach the callable unchanged, references as references.
TEST(Thunk, PassesArgumentsThrough)
{
    int TCounter::*field = &TCounter::value;
    int factor = 3;
    TThunk<void(TCounter*, int)> times3 = [field, factor](TCounter* c, int v) { c->*field += v * factor; };
    TCounter c;
    times3(&c, 4);
    EXPECT_EQ(c.value, 12);

    TThunk<void(std::string&, const std::string&)> append = [](std::string& to, const std::string& s) { to += s; };
    std::string text = "ab";
    append(text, "cd");
    EXPECT_EQ(text, "abcd");

    TThunk<std::string(const std::string&)> echo = [](const std::string& s) { return s + s; };
    EXPECT_EQ(echo("xy"), "xyxy");
}

// The tables test for a missing getter or setter before calling; calling an
// empty one is a programming fault that must not jump to nowhere.
TEST(Thunk, EmptyIsFalseAndThrowsWhenCalled)
{
    TThunk<int(TCounter*)> none;
    TThunk<int(TCounter*)> null = nullptr;
    EXPECT_FALSE(none);
    EXPECT_FALSE(null);
    TCounter c;
    EXPECT_THROW(none(&c), std::bad_function_call);

    TThunk<int(TCounter*)> some = [](TCounter*) { return 1; };
    EXPECT_TRUE(some);
    some = nullptr;
    EXPECT_FALSE(some);
    some = none;
    EXPECT_FALSE(some);
}
