#include "writers/rows/warning_text.h"

namespace keldran::writers::rows {

// Placeholder: the sentences come with the rules of each kind.
std::string WarningSentence(const analysis::Warning& warning) {
  return std::string(analysis::WarningKey(warning.Kind));
}

}  // namespace keldran::writers::rows
