// A check that a call fails as its users would see it: an exception of the
// given type whose message is the one expected, not only some exception.
//   EXPECT_TRUE(testing::throws<KeyScriptError>([&] { parseKeyScript("{F13}"); },
//                                               "unknown key name in key script: {F13}"));
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>

namespace qz::testing {

template <typename Exception, typename Action>
::testing::AssertionResult throws(Action&& action, std::string_view message) {
  try {
    action();
  } catch (const Exception& failure) {
    if (failure.what() == message) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the message is \"" << failure.what() << "\", not \"" << message << "\"";
  } catch (const std::exception& other) {
    return ::testing::AssertionFailure() << "another type of exception: \"" << other.what() << "\"";
  } catch (...) {
    return ::testing::AssertionFailure() << "something that is no std::exception";
  }
  return ::testing::AssertionFailure() << "nothing was thrown";
}

}  // namespace qz::testing
