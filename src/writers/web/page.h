// The web page: the report and the forecast as one self-contained HTML5
// file in UTF-8, with sortable tables and inline charts.
#pragma once

#include "platform/text_output.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// Writes the whole page; a failure of the output throws base::TrappedError.
void WriteWebPage(const WebPageModel& model, platform::TextOutput& output);

}  // namespace keldran::writers::web
