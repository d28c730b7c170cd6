// The outcome of an operation that can fail: ok, or an error with the message that says why
// (for the user: it names the file and the cause). Operations return it, callers test ok()
// and pass it on; nothing reports failure as a bare bool or an empty text.
#pragma once

#include <string>
#include <utility>

namespace scalindo {

class Status {
public:
    Status() = default;  // ok
    static Status Ok() { return Status(); }
    // An error; an empty message still counts as an error (the caller then words it).
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool ok() const { return ok_; }
    const std::string& message() const { return message_; }

private:
    explicit Status(std::string message) : ok_(false), message_(std::move(message)) {}

    bool ok_ = true;
    std::string message_;
};

}  // namespace scalindo
