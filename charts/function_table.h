// A read-only table whose cells are computed when shown, so that a list of
// a quarter of a million blocks costs no more than the numbers behind it.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

class FunctionTable : public QAbstractTableModel {
 public:
  using Cell = std::function<QString(int row, int column)>;

  explicit FunctionTable(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Replaces the table: its column headers, rows and cell texts.
  void Reset(QStringList headers, int rows, Cell cell);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The whole table as CSV: the headers, then one line per row.
  QString Csv() const;

 private:
  QStringList headers_;
  int rows_ = 0;
  Cell cell_;
};
