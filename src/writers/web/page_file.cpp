/*
 * Creates the page's file, writes the model into it and closes it as a step of its own.
 */
#include "writers/web/page_file.h"

#include "platform/report_file.h"
#include "writers/web/page.h"

namespace keldran::writers::web {

void WriteWebPageFile(const WebPageModel& model, const std::string& fileName) {
  platform::ReportFile file(fileName, platform::ReportFile::Mode::Create);
  WriteWebPage(model, file);
  file.Close();
}

}  // namespace keldran::writers::web
