#pragma once
/// The outcome of writing or reading a message: a value, or an error that names what is wrong.

#include <string>
#include <utility>
#include <variant>

namespace game::nrbf {

struct Error {
    /// One line, e.g. "byte 412: truncated: member 'coins' needs 4 bytes, 2 remain".
    std::string message;
};

template <class T> class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return Ok(); }
    /// The value; only when Ok().
    T& Value() { return std::get<T>(state_); }
    const T& Value() const { return std::get<T>(state_); }
    /// The error; only when not Ok().
    const Error& GetError() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

} // namespace game::nrbf
