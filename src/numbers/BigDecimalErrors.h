#pragma once

#include <stdexcept>
#include <string>

namespace harbour {

// Text that BigDecimal::Parse cannot read as a plain decimal number.
class BigDecimalFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An infinite double, or a result outside what a BigDecimal can hold.
class BigDecimalOverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A not-a-number double.
class BigDecimalNotANumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A division whose divisor is zero.
class BigDecimalDivideByZeroError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace harbour
