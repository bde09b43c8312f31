#include "writers/web/planner_words.h"

#include <span>

#include "planner/interface_words.h"
#include "writers/web/html.h"

namespace keldran::writers::web {
namespace {

void AppendWord(const planner::InterfaceWord& word, std::string& json) {
  json += "{\"nombre\":";
  AppendJsonString(word.Name, json);
  json += ",\"de\":" + std::to_string(word.Low) + ",\"a\":" + std::to_string(word.High) + "}";
}

void AppendWords(std::span<const planner::InterfaceWord> words, std::string& json) {
  json += "[";
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) json += ",";
    AppendWord(words[i], json);
  }
  json += "]";
}

}  // namespace

std::string PlannerWordsJson() {
  std::string json = "{\"ordenes\":";
  AppendWords(planner::kOrderWordTable, json);
  json += ",\"este_turno\":";
  AppendWords(planner::kThisTurnWordTable, json);
  json += ",\"propuesta\":";
  AppendWords(planner::kProposalWordTable, json);
  json += ",\"ajustes\":[";
  for (const planner::SettingsWord& word : planner::kSettingsWordTable) {
    if (&word != planner::kSettingsWordTable) json += ",";
    AppendWord(word.Word, json);
  }
  json += "],\"rechazos\":{";
  for (const planner::Refusal& refusal : planner::kRefusalTable) {
    if (&refusal != planner::kRefusalTable) json += ",";
    AppendJsonString(refusal.Name, json);
    json += ":" + std::to_string(refusal.Value);
  }
  return json + "}}";
}

}  // namespace keldran::writers::web
