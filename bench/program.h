// The real program on books of a chosen size, with the operator at its keyboard.
#pragma once

#include "bench/large_books.h"
#include "support/journey/journey.h"

namespace bench {

class Program : public support::Journey {
public:
    explicit Program(BookSize size) { fill(company, size); }

    using Journey::company;
    using Journey::exit;
    using Journey::reload;
    using Journey::start;
    using Journey::user;

private:
    void TestBody() override {}
};

}  // namespace bench
