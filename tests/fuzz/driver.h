// Runs a fuzz target on case after case. README.md says how to run one for longer, and how to repeat a failure.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "fuzz/dice.h"

namespace fuzz {

// Its constructor prepares sound samples, in a temporary home.
class Target {
public:
    virtual ~Target() = default;

    // Fails by crashing, by hanging or through an expectation. What it does depends on the dice alone.
    virtual void tryCase(Dice& dice) = 0;
};

// The target lives in a process of its own, which is started again after each case that fails.
void runCases(int cases, const std::function<std::unique_ptr<Target>()>& makeTarget);

template <class SomeTarget>
void runCases(int cases) {
    runCases(cases, [] { return std::make_unique<SomeTarget>(); });
}

// The value of an environment variable.
int option(const char* name, int otherwise);

// A case counts as hung when it takes too long. One that has many steps calls this after each.
void showSignOfLife();

}  // namespace fuzz
