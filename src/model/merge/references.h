#pragma once

class CDiary;
class CIdMap;

/// Makes the references of the source's records fit for the target. The records keep their own ids and their stamps.
///
/// Every field that holds another record's id must be listed here, or a merge leaves it naming a stranger.
void RemapReferences(CDiary& source, const CDiary& target, const CIdMap& ids);
