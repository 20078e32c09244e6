#pragma once
// Reads a JSON text from the built-in resources.
#include <string>

namespace Zov::X {

class jsonUtill {
 public:
  // The text of the built-in resource `filename`. A name holding ".txt" is cut
  // at its first '.', so "Data/option.txt" reads the resource "Data/option". A
  // leading UTF-8 byte-order mark is dropped. A missing resource gives the
  // empty text and an error line.
  static std::string ReadJsonFile(const std::string& filename);
};

}  // namespace Zov::X
