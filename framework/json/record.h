#pragma once

#include <boost/describe/class.hpp>

// Lists the public fields of a plain record, after its definition and in its namespace. This one list serves JSON
// and spreadsheets. A record with a described base uses BOOST_DESCRIBE_STRUCT(Type, (Base), (fields...)) instead.
#define ZT_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
