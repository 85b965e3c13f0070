/*
 * Pulls each "--redirect FROM TO" triple out of the command line and builds one handler for them.
 * That handler answers an exact path match with a 302 before any route runs.
 */
#include "ServizioRedirect.h"

#include <httplib.h>
#include <map>

// The index moves only past other arguments. After remove(i, 3), the element that now sits at i is
// checked next, so back-to-back "--redirect" groups are all taken. A trailing "--redirect" with
// fewer than two values returns false, and the pairs found before it stay appended.
bool EstraiRedirect(QStringList& arguments, QList<TRedirect>& redirect) {
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments.at(i) != QLatin1String("--redirect")) {
            ++i;
            continue;
        }
        if (i + 2 >= arguments.size()) return false;
        redirect.append({arguments.at(i + 1), arguments.at(i + 2)});
        arguments.remove(i, 3);
    }
    return true;
}

std::function<bool(const httplib::Request&, httplib::Response&)> GestoreRedirect(const QList<TRedirect>& redirect) {
    if (redirect.isEmpty()) return {};
    // Matched before any route, so FROM is a plain path and needs no pattern escaping.
    std::map<std::string, std::string> verso;
    // A FROM given more than once keeps its last TO.
    for (const TRedirect& r : redirect) verso[r.first.toStdString()] = r.second.toStdString();
    return [verso](const httplib::Request& req, httplib::Response& res) {
        const auto it = verso.find(req.path);
        if (it == verso.end()) return false;
        res.set_redirect(it->second, 302);
        return true;
    };
}
