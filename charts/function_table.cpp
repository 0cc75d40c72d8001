/*
 * Feeds Qt views from a callback instead of stored cells. Reset swaps in the headers, the row
 * count and the callback together, between the model reset signals, so a view never sees new rows
 * with old cells. From then on data calls the callback for each text a view asks for, and Csv runs
 * it over the whole table.
 */
#include "charts/function_table.h"

void FunctionTable::Reset(QStringList headers, int rows, Cell cell) {
  beginResetModel();
  headers_ = std::move(headers);
  rows_ = rows;
  cell_ = std::move(cell);
  endResetModel();
}

int FunctionTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int FunctionTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant FunctionTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !cell_) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
    return cell_(index.row(), index.column());
  }
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant FunctionTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    return section < headers_.size() ? QVariant(headers_[section]) : QVariant();
  }
  // Row headers count from 1 while sections count from 0.
  return section + 1;
}

namespace {

QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
      !text.contains(QLatin1Char('\n'))) {
    return text;
  }
  QString quoted = text;
  // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
  quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString FunctionTable::Csv() const {
  QString csv;
  QStringList fields;
  for (const QString& header : headers_) fields << CsvField(header);
  csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
  for (int row = 0; row < rows_; ++row) {
    fields.clear();
    // Calls cell_ without the test that data makes, so an empty cell_ goes only with zero rows.
    for (int column = 0; column < headers_.size(); ++column) fields << CsvField(cell_(row, column));
    csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
  }
  return csv;
}
