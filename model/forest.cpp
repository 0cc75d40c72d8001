#include "model/forest.h"

void ResetModel(Forest& forest) {
  forest.NodePool.clear();
  forest.RootList.clear();
  forest.CensusLeaves.clear();
  forest.GenerationDone = false;
  forest.Symbols = SymbolUnit::kBytes;
  ++forest.ModelEpoch;
}
