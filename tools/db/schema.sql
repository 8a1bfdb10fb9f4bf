-- Tables of the pristine knots.db. The app reads and writes these columns only;
-- it never creates a table or inserts a row.

CREATE TABLE knot (
    knotId     INTEGER PRIMARY KEY,
    name       TEXT    NOT NULL,
    image      TEXT    NOT NULL UNIQUE,
    abok       INTEGER NOT NULL DEFAULT 0,
    favorite   INTEGER NOT NULL DEFAULT 0,
    initAngle  INTEGER NOT NULL DEFAULT 0,
    zoomAngle  INTEGER NOT NULL DEFAULT 0,
    zoomFactor REAL    NOT NULL DEFAULT 1.0
);

-- objId holds a knot's id as text, a category code, a label key or a category type.
CREATE TABLE translation (
    objId     TEXT    NOT NULL,
    objType   TEXT    NOT NULL,
    langCode  TEXT    NOT NULL,
    transText TEXT    NOT NULL,
    sortOrder INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX translation_by_lang ON translation (langCode, objType, objId);
CREATE INDEX translation_by_obj ON translation (objId, langCode);

CREATE TABLE category (
    code      TEXT    PRIMARY KEY,
    name      TEXT    NOT NULL,
    image     TEXT    NOT NULL,
    type      TEXT    NOT NULL,
    sortOrder INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE knot_category_rel (
    knotId       INTEGER NOT NULL,
    categoryCode TEXT    NOT NULL,
    PRIMARY KEY (categoryCode, knotId)
);

CREATE TABLE settings (
    name  TEXT PRIMARY KEY,
    value TEXT
);

CREATE TABLE version (
    versionNumber       TEXT NOT NULL,
    versionInstallDate  TEXT,
    firstInstallDate    TEXT,
    firstInstallVersion TEXT
);

CREATE TABLE review_request (
    reviewRequestCount    INTEGER NOT NULL DEFAULT 0,
    lastReviewRequestDate TEXT,
    knotsViewedCount      INTEGER NOT NULL DEFAULT 0,
    appOpenedCount        INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE language (
    code TEXT PRIMARY KEY,
    name TEXT NOT NULL
);
