#include "app/dashboards/ImportRowWriter.h"

// Placeholder until the writer is built: every import fails and writes nothing.
tyxString ImportSummary::text() const
{
    return {};
}

ImportSummary writeImportRows(const tyxString&, const std::vector<ImportTargetColumn>&,
                              const std::function<bool(ImportRow&)>&)
{
    ImportSummary summary;
    summary.failed = true;
    summary.error = u"The import is not available";
    return summary;
}
