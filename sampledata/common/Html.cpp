#include "sampledata/common/Html.h"

namespace sampledata {

QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

QString htmlPage(const QString& title, const QString& body) {
    return QStringLiteral(
               "<html>\n<head>\n"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n"
               "<title>%1</title>\n"
               "<style>\n"
               "body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 9pt; "
               "color: #1a1a1a; background-color: #fffdf5; }\n"
               ".title { font-size: 11pt; font-weight: bold; color: #00007f; margin-bottom: 4px; "
               "}\n"
               ".section { font-weight: bold; color: #00007f; margin-top: 8px; }\n"
               "p { margin-top: 2px; margin-bottom: 4px; }\n"
               "td, th { padding: 2px 6px 2px 2px; vertical-align: top; }\n"
               ".current { color: #c00000; font-weight: bold; }\n"
               ".note { color: #555555; }\n"
               "</style>\n</head>\n<body>\n%2\n</body>\n</html>\n")
        .arg(esc(title), body);
}

} // namespace sampledata
