// Exception: the base of the exceptions that the window layer raises and that
// the program entry catches.
#pragma once

#include <exception>

#include "platform/ansi_string.h"

class Exception : public std::exception {
 public:
  explicit Exception(const AnsiString& Msg) : Message(Msg) {}

  const char* what() const noexcept override { return Message.c_str(); }

  // The text shown to the user when the exception is reported.
  AnsiString Message;
};
