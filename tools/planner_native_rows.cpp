// The native planner's rows for one planet, from the words the page gives
// its module, for the browser check (tests/browser/check_page.py):
//
//   planner_native_rows RECORD_HEX RACE TURN TURNS SETTINGS ORDERS
//
// SETTINGS and ORDERS are words joined by commas. Prints the rows as JSON
// (planner_native_orders.h), or the refusal's number.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/planner_native_orders.h"

namespace {

std::vector<int32_t> Words(const char* text) {
  std::vector<int32_t> words;
  for (char* end = nullptr; *text != '\0'; text = *end == ',' ? end + 1 : end)
    words.push_back(static_cast<int32_t>(std::strtol(text, &end, 10)));
  return words;
}

std::vector<uint8_t> Bytes(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fputs("planner_native_rows RECORD_HEX RACE TURN TURNS SETTINGS ORDERS\n", stderr);
    return 2;
  }
  const std::vector<uint8_t> record = Bytes(argv[1]);
  const std::vector<int32_t> settings = Words(argv[5]);
  const std::vector<int32_t> given = Words(argv[6]);
  keldran::tools::OrderWordArray orders{};
  if (given.size() != orders.size()) return 2;
  std::copy(given.begin(), given.end(), orders.begin());
  const keldran::tools::PlanTurns at{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
  std::puts(keldran::tools::NativeRowsJson(record, settings, at, orders).c_str());
  return 0;
}
