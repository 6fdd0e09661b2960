/*
 * Builds the single session context on first use and shares it.
 */
#include "app/dataset/datasetcontext.h"

namespace orvek::app {

DatasetContext& DatasetContext::instance()
{
    static DatasetContext context;
    return context;
}

} // namespace orvek::app
