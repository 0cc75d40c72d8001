#include "layout/export_formats.h"

#include "layout/dot_writer.h"
#include "layout/svg_writer.h"

const std::vector<ExportFormat>& ExportFormats() {
  static const std::vector<ExportFormat> formats = {
      {"svg", "svg", "SVG 画像 (*.svg)", WriteSvgPicture},
      {"png", "png", "PNG 画像 (*.png)", nullptr},
      {"dot", "dot", "Graphviz DOT (*.dot *.gv)", WriteDot},
  };
  return formats;
}

const ExportFormat* FindExportFormat(const std::string& name) {
  for (const ExportFormat& format : ExportFormats()) {
    if (format.name == name) return &format;
  }
  return nullptr;
}
