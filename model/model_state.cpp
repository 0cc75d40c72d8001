#include "model/model_state.h"

Forest MainForest;
