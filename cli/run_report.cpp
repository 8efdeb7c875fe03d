// The end of a run told three ways: an exit status, a line of JSON, a table for the terminal.
#include "cli/run_report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/json_text.h"
#include "cli/text_wrap.h"
#include "engine/run_kind.h"
#include "patterns/cp1251.h"

namespace orbisk {
namespace {

// Turns the outcome of a finished run into an exit status, a line of JSON, a table and the closing
// messages; it prints nothing itself but hands the text back. The JSON is built from left to right
// by appending, with small helpers for the category, the variants and the error. In a run over all
// variants, a tally with a non-empty error marks a variant whose file was not written, and the
// exit status, the JSON, the table and the messages all go by that one field. The exit status is
// worked out first and passed into the JSON, so both report the same number.
std::string_view EndName(RunEnd end) {
  switch (end) {
    case RunEnd::Completed:
      return "completed";
    case RunEnd::NoSuchFile:
      return "no-such-file";
    case RunEnd::Stopped:
      return "stopped";
    case RunEnd::EmptyCombination:
      return "empty-combination";
    case RunEnd::BadRange:
      return "bad-range";
    case RunEnd::Failed:
      break;
  }
  return "failed";
}

std::string_view ErrorKind(RunError error) {
  switch (error) {
    case RunError::Conversion:
      return "conversion";
    case RunError::File:
      return "file";
    case RunError::Memory:
      return "memory";
    // None shares the name "other", so a failed run still gets a kind if no error was recorded.
    case RunError::None:
    case RunError::Other:
      break;
  }
  return "other";
}

// The typed text of the mask or the combination, as the user typed it.
std::string TypedText(Category category, const RunSettings& settings) {
  return Utf8FromCp1251(category == Category::Mask ? settings.mask : settings.combination);
}

// "category" and "variant": the drop-down item, or null for typed text, which then follows as
// "text".
std::string JsonVariant(Category category, int variant, const RunSettings& settings) {
  const CategoryRow& row = CategoryOf(category);
  std::string json = "\"category\":" + JsonString(row.name) + ",\"variant\":";
  if (row.takes_typed_text)
    return json + "null,\"text\":" + JsonString(TypedText(category, settings));
  // The variant is used as an index unchecked, so it must be one of the row's own; typed-text
  // categories have returned above.
  const VariantRow& item = row.variants[static_cast<std::size_t>(variant)];
  return json + "{\"index\":" + std::to_string(variant) + ",\"name\":" + JsonString(item.name) +
         ",\"caption\":" + JsonString(item.caption) + "}";
}

// Gives null for ends that are no error: completed, stopped and an empty combination. A failed run
// brings its own message, while a missing list and a bad range are told by the last status text.
// The file key appears only when the outcome names a file.
std::string JsonError(const FinishedRun& run) {
  const RunOutcome& outcome = run.outcome;
  std::string kind;
  std::string message;
  switch (outcome.end) {
    case RunEnd::Failed:
      kind = ErrorKind(outcome.error);
      message = outcome.message;
      break;
    case RunEnd::NoSuchFile:
    case RunEnd::BadRange:
      kind = EndName(outcome.end);
      message = run.last_status;
      break;
    default:
      return "null";
  }
  std::string json = "{\"kind\":" + JsonString(kind) + ",\"message\":" + JsonString(message);
  if (!outcome.file.empty()) json += ",\"file\":" + JsonFileName(outcome.file);
  return json + "}";
}

// A class's key in --json: its name on the command line, but "ordinary" for the plain numbers,
// whose item is called "all" there because it keeps every class.
std::string_view ClassJsonName(RatingClass grade) {
  return grade == RatingClass::Ordinary ? "ordinary" : ClassRowOf(grade).name;
}

std::string JsonVariants(const RunOutcome& outcome, const RunSettings& settings) {
  std::string json = ",\"variants\":[";
  for (const VariantTally& tally : outcome.variants) {
    // The last character tells whether this is the first item: after "[" no comma is due, after
    // the "}" of an earlier item one is. The other lists in the report use the same test.
    if (json.back() != '[') json += ",";
    json += "{" + JsonVariant(tally.category, tally.variant, settings);
    if (tally.error.empty()) {
      json += ",\"found\":" + std::to_string(tally.found) +
              ",\"file\":" + JsonFileName(tally.file) + ",\"error\":null}";
    } else {
      // A variant that failed keeps the same keys, with null for the count and the file, so a
      // reader of the JSON finds one shape in both cases.
      json += ",\"found\":null,\"file\":null,\"error\":{\"kind\":\"conversion\",\"message\":" +
              JsonString(tally.error) + "}}";
    }
  }
  return json + "]";
}

}  // namespace

int ExitStatusOf(const RunOutcome& outcome, int stop_signal) {
  switch (outcome.end) {
    case RunEnd::Completed:
      // A run over all variants can complete although some were not written; one such variant is
      // enough for the conversion status.
      for (const VariantTally& tally : outcome.variants) {
        if (!tally.error.empty()) return kConversion;
      }
      return kOk;
    case RunEnd::EmptyCombination:
      return kOk;
    case RunEnd::NoSuchFile:
      return kNoSuchFile;
    case RunEnd::BadRange:
      return kUsage;
    case RunEnd::Stopped:
      // The shell convention for a stop by signal: SIGINT is 2, so Ctrl+C gives 130.
      return 128 + stop_signal;
    case RunEnd::Failed:
      break;
  }
  // Failures other than a conversion, running out of memory among them, share the file error
  // status.
  return outcome.error == RunError::Conversion ? kConversion : kFileError;
}

std::string JsonReport(const FinishedRun& run, int exit_status) {
  const RunSettings& settings = run.options.settings;
  const RunOutcome& outcome = run.outcome;
  const bool completed = outcome.end == RunEnd::Completed;
  const RunKind kind = RunKindOf(settings);
  const bool every_variant = kind == RunKind::EveryVariant;
  const bool generating =
      kind == RunKind::Generation || kind == RunKind::EmptyCombinationGeneration;
  std::string json = "{\"mode\":";
  if (every_variant) {
    json += "\"all\"";
  } else {
    json += generating ? "\"generate\"" : "\"search\"";
    json += "," + JsonVariant(settings.category, settings.variant, settings);
  }
  if (generating) {
    json += ",\"range\":{\"start\":" + JsonString(settings.range_start) +
            ",\"end\":" + JsonString(settings.range_end) + "}";
  } else {
    json += ",\"list\":" + JsonFileName(settings.list_file) +
            ",\"loaded\":" + std::to_string(run.state.LoadedCount);
  }
  if (every_variant) {
    json += JsonVariants(outcome, settings);
  } else {
    json += ",\"found\":" + (completed ? std::to_string(run.state.FoundCount) : "null");
    json += ",\"unit\":";
    json += kind == RunKind::PairSearch ? "\"pairs\"" : "\"numbers\"";
  }
  if (completed && outcome.classes) {
    json += ",\"classes\":{";
    for (const RatingClassRow& row : kRatingClassTable) {
      if (json.back() != '{') json += ",";
      json += JsonString(ClassJsonName(row.grade)) + ":" +
              std::to_string((*outcome.classes)[static_cast<std::size_t>(row.grade)]);
    }
    json += "}";
  }
  json += ",\"result_folder\":" +
          (run.state.ResultDir.empty() ? "null" : JsonFileName(run.state.ResultDir)) +
          ",\"files\":[";
  for (const auto& file : outcome.files) {
    if (json.back() != '[') json += ",";
    json += JsonFileName(file);
  }
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", run.seconds);
  json += "],\"end\":" + JsonString(EndName(outcome.end)) +
          ",\"exit_status\":" + std::to_string(exit_status) + ",\"error\":" + JsonError(run) +
          ",\"seconds\":" + seconds + "}";
  return json;
}

std::string SummaryTable(const RunOutcome& outcome, const RunSettings& settings) {
  // The headings are an ordinary first row, so they count towards the column widths too.
  std::vector<std::array<std::string, 5>> rows = {
      {"category", "variant", "caption", "found", "file"}};
  for (const VariantTally& tally : outcome.variants) {
    const CategoryRow& category = CategoryOf(tally.category);
    // The reference holds only until rows grows again, which happens no earlier than the next turn
    // of the loop.
    std::array<std::string, 5>& row = rows.emplace_back();
    row[0] = category.name;
    if (category.takes_typed_text) {
      row[1] = "-";
      row[2] = TypedText(tally.category, settings);
    } else {
      const VariantRow& variant = category.variants[static_cast<std::size_t>(tally.variant)];
      row[1] = variant.name;
      row[2] = variant.caption;
    }
    row[3] = tally.error.empty() ? std::to_string(tally.found) : "-";
    row[4] = tally.error.empty() ? PrintableName(tally.file) : "not written: " + tally.error;
  }
  std::array<std::size_t, 5> widths{};
  for (const auto& row : rows) {
    // Widths are taken with Columns rather than size(), because a UTF-8 letter may take several
    // bytes.
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Columns(row[c]));
  }
  std::string table;
  for (const auto& row : rows) {
    // The file column is added after this loop without padding, so lines do not end in spaces.
    for (std::size_t c = 0; c < 4; ++c) {
      // A width is the largest in its column, so the subtraction cannot go below zero. Under
      // "found", 5 wide, the count 42 gets 3 spaces before it.
      const std::string padding(widths[c] - Columns(row[c]), ' ');
      // Counts line up on the right.
      table += c == 3 ? padding + row[c] : row[c] + padding;
      table += "  ";
    }
    table += row[4] + "\n";
  }
  return table;
}

std::string WrittenIntoText(const RunState& state) {
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(state.ResultDir, ec);
  // If the full path cannot be worked out, the folder is shown as it was given.
  return "Written into \"" + PrintableName(ec ? state.ResultDir : whole) + "\"";
}

std::string NoSuchListText(const RunOutcome& outcome) {
  std::error_code ec;
  // With the error code passed, a failed look at the path does not throw but gives false, and the
  // text then says "no such file".
  const bool folder = std::filesystem::is_directory(outcome.file, ec);
  return "Cannot open file \"" + PrintableName(outcome.file) +
         (folder ? "\": it is a folder" : "\": no such file");
}

// Gives one line for each variant not written, and an empty string when there is none, which the
// caller takes as nothing to print.
std::string VariantErrors(const RunOutcome& outcome) {
  std::string lines;
  for (const VariantTally& tally : outcome.variants) {
    if (!tally.error.empty())
      lines += "Not written \"" + PrintableName(tally.file) + "\": " + tally.error + "\n";
  }
  return lines;
}

}  // namespace orbisk
