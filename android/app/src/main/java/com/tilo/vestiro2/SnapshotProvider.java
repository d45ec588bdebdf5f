package com.tilo.vestiro2;

import android.content.ContentProvider;
import android.content.ContentValues;
import android.database.Cursor;
import android.database.MatrixCursor;
import android.net.Uri;
import android.os.ParcelFileDescriptor;
import android.provider.OpenableColumns;

import java.io.File;
import java.io.FileNotFoundException;

/**
 * Hands the game's snapshot ("screenshot.jpg" in its data folder) to the app the player shares
 * it with, read only, for as long as the share sheet's grant lasts. It serves that one file and
 * nothing else: a request for any other name finds nothing.
 */
public final class SnapshotProvider extends ContentProvider {
    static final String AUTHORITY = "com.tilo.vestiro2.snapshot";
    static final String NAME = "screenshot.jpg";

    private static volatile File snapshot;

    /** The content address of `path` when it is the game's snapshot; null otherwise. */
    static Uri uriFor(String path) {
        final File file = new File(path);
        final File known = snapshot;
        if (known == null || !file.getName().equals(NAME) || !file.getAbsoluteFile().equals(known)) {
            return null;
        }
        return new Uri.Builder().scheme("content").authority(AUTHORITY).appendPath(NAME).build();
    }

    @Override
    public boolean onCreate() {
        snapshot = new File(new File(getContext().getFilesDir(), "game"), NAME).getAbsoluteFile();
        return true;
    }

    private File fileFor(Uri uri) throws FileNotFoundException {
        if (!NAME.equals(uri.getLastPathSegment()) || uri.getPathSegments().size() != 1) {
            throw new FileNotFoundException(uri.toString());
        }
        return snapshot;
    }

    @Override
    public ParcelFileDescriptor openFile(Uri uri, String mode) throws FileNotFoundException {
        if (!"r".equals(mode)) {
            throw new FileNotFoundException("read only");
        }
        return ParcelFileDescriptor.open(fileFor(uri), ParcelFileDescriptor.MODE_READ_ONLY);
    }

    @Override
    public String getType(Uri uri) {
        return "image/jpeg";
    }

    @Override
    public Cursor query(Uri uri, String[] projection, String selection, String[] args, String order) {
        final File file;
        try {
            file = fileFor(uri);
        } catch (FileNotFoundException e) {
            return null;
        }
        final MatrixCursor cursor = new MatrixCursor(new String[] {OpenableColumns.DISPLAY_NAME, OpenableColumns.SIZE});
        cursor.addRow(new Object[] {NAME, file.length()});
        return cursor;
    }

    @Override
    public Uri insert(Uri uri, ContentValues values) {
        return null;
    }

    @Override
    public int delete(Uri uri, String selection, String[] args) {
        return 0;
    }

    @Override
    public int update(Uri uri, ContentValues values, String selection, String[] args) {
        return 0;
    }
}
