#include "support/page_reader.h"

#include <algorithm>
#include <string_view>

#include "support/csv_table.h"

namespace keldran::testing {
namespace {

// The value of attribute name in the tag starting at `at`.
std::optional<std::string> FindAttribute(const std::string& page, std::size_t at,
                                         const std::string& name) {
  std::size_t end = page.find('>', at);
  std::size_t start = page.find(" " + name + "=\"", at);
  if (start == std::string::npos || start > end) return std::nullopt;
  start += name.size() + 3;
  return PlainText(page.substr(start, page.find('"', start) - start));
}

std::string Attribute(const std::string& page, std::size_t at, const std::string& name) {
  return FindAttribute(page, at, name).value_or("");
}

// The JSON value at `at`, which is moved past it.
JsonValue ReadValue(std::string_view json, std::size_t& at);

std::string ReadString(std::string_view json, std::size_t& at) {
  std::string text;
  for (++at; at < json.size() && json[at] != '"'; ++at) {
    if (json[at] != '\\') {
      text += json[at];
      continue;
    }
    const char escaped = json[++at];
    if (escaped == 'u') {
      text += static_cast<char>(std::stoi(std::string(json.substr(at + 1, 4)), nullptr, 16));
      at += 4;
    } else {
      text += escaped == 'n' ? '\n' : escaped;
    }
  }
  ++at;
  return text;
}

// The items of an array or the fields of an object, up to its closing mark.
void ReadItems(std::string_view json, std::size_t& at, JsonValue& value, bool object) {
  for (++at; at < json.size() && json[at] != (object ? '}' : ']');) {
    if (json[at] == ',') {
      ++at;
      continue;
    }
    if (!object) {
      value.Items.push_back(ReadValue(json, at));
      continue;
    }
    std::string name = ReadString(json, at);
    ++at;  // the colon
    value.Fields[name] = ReadValue(json, at);
  }
  ++at;
}

JsonValue ReadValue(std::string_view json, std::size_t& at) {
  JsonValue value;
  if (json[at] == '"') {
    value.Text = ReadString(json, at);
  } else if (json[at] == '[' || json[at] == '{') {
    ReadItems(json, at, value, json[at] == '{');
  } else {  // a number, or null read as ""
    const std::size_t end = json.find_first_of(",]}", at);
    value.Text = json.substr(at, end - at);
    if (value.Text == "null") value.Text.clear();
    at = end;
  }
  return value;
}

// The cells of a row's markup: each <td ...> up to the next <td or the end.
std::vector<PageCell> Cells(const std::string& row) {
  std::vector<PageCell> cells;
  for (std::size_t at = row.find("<td"); at != std::string::npos;) {
    std::size_t next = row.find("<td", at + 3);
    std::size_t content = row.find('>', at) + 1;
    std::string inner =
        row.substr(content, (next == std::string::npos ? row.size() : next) - content);
    cells.push_back(
        {Attribute(row, at, "data-col"), PlainText(inner), FindAttribute(row, at, "data-value")});
    at = next;
  }
  return cells;
}

}  // namespace

SheetByPlanet SheetRows(const std::string& csv) {
  const CsvTable table = ReadCsv(csv);
  SheetByPlanet sheet;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    std::map<std::string, std::string> fields;
    for (const std::string& column : table.header) fields[column] = table.Field(row, column);
    sheet.emplace(std::make_pair(fields["planeta"], fields["turno"]), fields);
  }
  return sheet;
}

std::string PageSection(const std::string& page, std::string_view id) {
  const std::size_t start = page.find("<section id=\"" + std::string(id) + "\"");
  if (start == std::string::npos) return {};
  return page.substr(start, page.find("</section>", start) - start);
}

std::string PlainText(const std::string& markup) {
  std::string text;
  for (std::size_t at = 0; at < markup.size(); ++at) {
    if (markup[at] == '<') {
      at = markup.find('>', at);
      if (at == std::string::npos) break;
      continue;
    }
    text += markup[at];
  }
  const std::pair<std::string_view, std::string_view> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + character.size()))
      text.replace(at, entity.size(), character);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::vector<PageRow> PlanetRows(const std::string& page) {
  std::vector<PageRow> rows;
  for (std::size_t at = page.find("<tr data-planeta="); at != std::string::npos;
       at = page.find("<tr data-planeta=", at + 1)) {
    PageRow row{Attribute(page, at, "data-planeta"), {}};
    std::string markup = page.substr(at, page.find("</tr>", at) - at);
    row.Cells = Cells(markup);
    rows.push_back(std::move(row));
  }
  return rows;
}

JsonValue ReadJson(std::string_view json) {
  std::size_t at = 0;
  return ReadValue(json, at);
}

JsonValue PlanetData(const std::string& page, const std::string& id) {
  const std::size_t article = page.find("<article class=\"planeta\" id=\"p" + id + "\"");
  if (article == std::string::npos) return {};
  const std::string open = "<script type=\"application/json\" class=\"datos\">";
  const std::size_t start = page.find(open, article) + open.size();
  return ReadJson(std::string_view(page).substr(start, page.find("</script>", start) - start));
}

std::vector<std::vector<std::string>> ForecastTable(const std::string& page,
                                                    const std::string& id) {
  std::vector<std::vector<std::string>> table;
  JsonValue data = PlanetData(page, id);
  for (const JsonValue& row : data.Fields["turnos"].Items) {
    std::vector<std::string> texts;
    for (const JsonValue& cell : row.Items) texts.push_back(cell.Text);
    table.push_back(std::move(texts));
  }
  return table;
}

std::string SheetFigure(std::string pageText) {
  std::erase(pageText, '.');
  std::replace(pageText.begin(), pageText.end(), ',', '.');
  return pageText;
}

bool IsUtf8(const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t extra = lead < 0x80         ? 0
                        : (lead >> 5) == 6  ? 1
                        : (lead >> 4) == 14 ? 2
                        : (lead >> 3) == 30 ? 3
                                            : 9;
    if (extra == 9 || at + extra >= bytes.size() + (extra == 0 ? 1 : 0)) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(bytes[at + k]) & 0xC0) != 0x80) return false;
    at += 1 + extra;
  }
  return true;
}

}  // namespace keldran::testing
