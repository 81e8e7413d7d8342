// libxml2's loader, input and catalogs and libxslt's security set to open only what a page may load.
#include "gameshared/PageXmlLoads.h"

#include "gameshared/GameUIPageAccess.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxslt/security.h>

#include <cerrno>
#include <initializer_list>
#include <mutex>

#include <unistd.h>

namespace ns_zarn {

namespace {

// What a name the libraries load stands for: an address, or a file by its path,
// relative ones from the working folder, as the libraries would take them.
QUrl Address(const char* name)
{
    const QString text = QString::fromUtf8(name);
    const QUrl address(text);
    if (address.isValid() && !address.scheme().isEmpty())
        return address;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

int Open(const char* name)
{
    return GameUIPageAccess::OpenForXml(Address(name));
}

// Every DTD and external entity of any document, in place of libxml2's loader, which
// looks names up in the catalogs and reads files and network addresses itself.
xmlParserInputPtr LoadEntity(const char* url, const char*, xmlParserCtxtPtr context)
{
    // A public identifier alone names a catalog's entry, and no catalog is read.
    if (url == nullptr)
        return nullptr;
    const int descriptor = Open(url);
    if (descriptor < 0)
        return nullptr;
    xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateFd(descriptor, XML_CHAR_ENCODING_NONE);
    if (buffer == nullptr) {
        ::close(descriptor);
        return nullptr;
    }
    xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
    if (input == nullptr) {
        xmlFreeParserInputBuffer(buffer); // closes the descriptor
        return nullptr;
    }
    // What it names in turn is taken relative to it.
    input->filename = reinterpret_cast<const char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url)));
    return input;
}

// libxml2's readers of a name (files, compressed files, HTTP, FTP) give way to this
// one, which reads what Open opens. Qt WebKit puts its own before it for the loads it
// makes through the page's access manager.
int MatchEveryName(const char*)
{
    return 1;
}

void* OpenInput(const char* name)
{
    const int descriptor = Open(name);
    return descriptor < 0 ? nullptr : new int(descriptor);
}

int ReadInput(void* context, char* buffer, int length)
{
    ssize_t read = 0;
    do
        read = ::read(*static_cast<int*>(context), buffer, static_cast<size_t>(length));
    while (read < 0 && errno == EINTR);
    return static_cast<int>(read);
}

int CloseInput(void* context)
{
    const int* descriptor = static_cast<int*>(context);
    const int closed = ::close(*descriptor);
    delete descriptor;
    return closed;
}

void Guard()
{
    xmlInitParser();
    // A document's own catalog (its "oasis-xml-catalog" instruction) or the system's
    // would name files past the loader.
    xmlCatalogSetDefaults(XML_CATA_ALLOW_NONE);
    xmlSetExternalEntityLoader(LoadEntity);
    xmlCleanupInputCallbacks();
    xmlRegisterInputCallbacks(MatchEveryName, OpenInput, ReadInput, CloseInput);
    // The transforms' defaults; Qt WebKit sets its own for a page's (writes
    // forbidden, reads left to its loader, which goes through the access manager). A
    // file a style sheet reads (an import, a document()) is left to libxslt's loader,
    // which reads it through LoadEntity: judged once, as it is opened.
    xsltSecurityPrefsPtr security = xsltNewSecurityPrefs();
    for (const xsltSecurityOption forbidden : {XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_FILE,
                                               XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(security, forbidden, xsltSecurityForbid);
    xsltSetDefaultSecurityPrefs(security); // the process's for its life
}

} // namespace

void GuardPageXmlLoads()
{
    static std::once_flag guarded;
    std::call_once(guarded, Guard);
}

} // namespace ns_zarn
