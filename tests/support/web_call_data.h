#pragma once
// What a game call posts: the web manager sends the call's JSON base64-encoded
// in the form's "data" field. Tests that answer or check calls read it here.
#include <string>

namespace ZovTest {

// The JSON of a posted form body; empty when it has no "data" field or the
// field is no base64.
std::string WebCallData(const std::string& form_body);

}  // namespace ZovTest
