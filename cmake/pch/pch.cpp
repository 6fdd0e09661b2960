// The one unit of the targets that compile the shared precompiled headers (cmake/OrvekPch.cmake).
