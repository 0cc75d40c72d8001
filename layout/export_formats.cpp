#include "layout/export_formats.h"

#include "layout/dot_writer.h"
#include "layout/svg_writer.h"

const std::vector<ExportFormat>& ExportFormats() {
  static const std::vector<ExportFormat> formats = {
      {"svg", "svg", "SVG", "*.svg", true, "SVG", "Ctrl+S", WriteSvgPicture,
       "print a picture of the forest as one SVG document"},
      {"png", "png", "PNG", "*.png", true, "PNG", "", nullptr, ""},
      {"dot", "dot", "Graphviz DOT", "*.dot *.gv", false, "DOT", "", WriteDot,
       "print the forest as a Graphviz graph (dot -Tsvg renders it)"},
  };
  return formats;
}

const ExportFormat* FindExportFormat(const std::string& name) {
  for (const ExportFormat& format : ExportFormats()) {
    if (format.name == name) return &format;
  }
  return nullptr;
}
