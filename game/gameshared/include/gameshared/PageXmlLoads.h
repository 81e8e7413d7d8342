// The XML libraries' own loads of what a page's XML, XSLT and DTDs name, kept to the page's files.
#pragma once

namespace ns_zarn {

// Qt WebKit parses a page's XML documents with libxml2 and applies its XSLT style
// sheets with libxslt, and those load what the documents name themselves, past the
// page's access manager: the DTDs, the external entities and parameter entities of a
// document that document() reads, the system's and a document's catalogs, and any
// file or address (libxml2 reads HTTP and FTP). From the first call on (once per
// process, before the first page), every such load opens its file through
// GameUIPageAccess::OpenForXml: a regular file a page may load, or nothing, the
// refusal logged as the page's own loads' are; no catalog is read, no address of the
// network is fetched and no pipe is opened. libxslt reads no address and writes no
// file or folder whatever a style sheet asks. The same libraries serve the whole
// process, so every other user of them in a player is held to the game's files too.
void GuardPageXmlLoads();

} // namespace ns_zarn
