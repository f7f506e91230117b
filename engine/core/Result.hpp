#pragma once
/// The outcome of an operation that can fail (the file operations above all): a value, or an
/// error that says in one line what went wrong. `Result<>` is the outcome without a value.
/// Each is `[[nodiscard]]`: an outcome dropped unread is a failure nobody hears of.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace sr {

struct Error {
    /// One line, e.g. "cannot write playerInfo.dat.tmp-a81Xf2: No space left on device".
    std::string message;
    /// What was asked for does not exist (no file at the path): for many callers, such as a first
    /// launch without a save, that is no fault at all.
    bool missing = false;
};

namespace detail {
/// Ends the program: the value of a failed result, or the error of a good one, was asked for.
[[noreturn]] void WrongSideOfResult(const Error* error);
} // namespace detail

template <class T = void> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return Ok(); }
    /// Failed because what was asked for does not exist.
    bool Missing() const { return !Ok() && std::get<Error>(state_).missing; }
    /// The value; only when Ok() (else the program ends, naming the error).
    T& Value() {
        if (!Ok()) detail::WrongSideOfResult(&std::get<Error>(state_));
        return std::get<T>(state_);
    }
    const T& Value() const {
        if (!Ok()) detail::WrongSideOfResult(&std::get<Error>(state_));
        return std::get<T>(state_);
    }
    /// The error; only when not Ok().
    const Error& GetError() const {
        if (Ok()) detail::WrongSideOfResult(nullptr);
        return std::get<Error>(state_);
    }

private:
    std::variant<T, Error> state_;
};

template <> class [[nodiscard]] Result<void> {
public:
    /// Success.
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool Ok() const { return !error_; }
    explicit operator bool() const { return Ok(); }
    bool Missing() const { return error_ && error_->missing; }
    const Error& GetError() const {
        if (!error_) detail::WrongSideOfResult(nullptr);
        return *error_;
    }

private:
    std::optional<Error> error_;
};

} // namespace sr
