// The formats the picture can be saved in, one row each, shared by the
// picture window's save actions and huffdump's --svg and --dot: a new format
// is one more row (and its writer), which gives the window a save action of
// its own, and one with a writer is an option of huffdump's too.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "layout/forest_layout.h"
#include "model/forest_snapshot.h"

// Writes the document of `snapshot` laid out in `orientation`.
using DocumentWriter = void (*)(std::ostream& out, const ForestSnapshot& snapshot,
                                Orientation orientation);

struct ExportFormat {
  std::string name;      // "svg", "png", "dot": huffdump's option without "--".
  std::string suffix;    // The file name's suffix, without the dot.
  std::string label;     // The format's name for people: "SVG", "Graphviz DOT".
  std::string patterns;  // The save dialog's file name patterns: "*.dot *.gv".
  bool image = false;    // A picture (the dialog words it "an SVG image").
  // The format's name in the window's save action, "DOT" for "DOT で保存…";
  // empty for none.
  std::string saveLabel;
  // The save action's key, in portable text ("Ctrl+S"); empty for none.
  std::string saveShortcut;
  // The text writer; null for a raster image, which only the window can
  // draw (its scene, through Qt).
  DocumentWriter writer = nullptr;
  // huffdump's help for the option `name`, lines separated by '\n'; every
  // format with a writer is one of huffdump's outputs.
  std::string dumpHelp;
};

// Every format, in the order the window offers them: SVG (Ctrl+S), PNG, DOT.
const std::vector<ExportFormat>& ExportFormats();

// The row named `name`, or null.
const ExportFormat* FindExportFormat(const std::string& name);
