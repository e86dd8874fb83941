#include "platform/rtti/Thunk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct TCallCounter {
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
    int (TCallCounter::*get)(int) const = &TCallCounter::Get;
    int index = 5;
    int TCallCounter::*field = &TCallCounter::value;
    bool flag = true;

    std::vector<TThunk<int(TCallCounter*)>> thunks;
    thunks.emplace_back([](TCallCounter* c) { return c->value * 2; });
    thunks.emplace_back([get, index](TCallCounter* c) { return (c->*get)(index); });
    thunks.emplace_back(field);
    thunks.emplace_back([flag](TCallCounter*) { return flag ? 1 : 0; });
    index = 100; // captured by value
    flag = false;

    TCallCounter c;
    c.value = 7;
    const std::vector<int> expected = {14, 12, 7, 1};
    for (int round = 0; round < 2; ++round) {
        std::vector<TThunk<int(TCallCounter*)>> copies = thunks; // copies of copies on the second round
        thunks.assign(copies.rbegin(), copies.rend());
        thunks.assign(copies.begin(), copies.end());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(thunks[i](&c), expected[i]) << "callable " << i << ", round " << round;
    }
}

// Setters: the arguments reach the callable unchanged, references as references.
TEST(Thunk, PassesArgumentsThrough)
{
    int TCallCounter::*field = &TCallCounter::value;
    int factor = 3;
    TThunk<void(TCallCounter*, int)> times3 = [field, factor](TCallCounter* c, int v) { c->*field += v * factor; };
    TCallCounter c;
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
    TThunk<int(TCallCounter*)> none;
    TThunk<int(TCallCounter*)> null = nullptr;
    EXPECT_FALSE(none);
    EXPECT_FALSE(null);
    TCallCounter c;
    EXPECT_THROW(none(&c), std::bad_function_call);

    TThunk<int(TCallCounter*)> some = [](TCallCounter*) { return 1; };
    EXPECT_TRUE(some);
    some = nullptr;
    EXPECT_FALSE(some);
    some = none;
    EXPECT_FALSE(some);
}
