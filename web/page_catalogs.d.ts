// The page's catalogs, which the build makes of web/po/LL.po as it bundles
// the site's script (build_site.mjs): each language's messages, msgid to
// msgstr, by its language tag (pt_BR.po is pt-BR).

declare const catalogs: Record<string, Record<string, string>>;
export default catalogs;
