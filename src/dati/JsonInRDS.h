#pragma once
// Copies a JSON text, token by token, into a record list: every object
// becomes a node (the elements of an array children of the node that holds
// the array, named in their "ARRAY_NAME" column), every plain value a column
// of its node named after its key.
class TJsonTokenReader;
class TRDSList;

// False when the reader met text that is not JSON; what was copied stays.
bool CopiaJSONInRDS(TJsonTokenReader& reader, TRDSList& lista);
