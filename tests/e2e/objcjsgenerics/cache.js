/** @file
 * Cache helpers. */
( function( global, factory ) { "use strict"; factory( global ); } )( this, function( window ) { return 1; } );
jQuery.parseXML = function( data ) { return data; };
/** Parses HTML. */
jQuery.parseHTML = function( data, context ) { return data; };

/** A cache. */
function SetCache(values) { this.values = values; }
SetCache.prototype.add = setCacheAdd;
module.exports = SetCache;

/**
 * Defines a required option.
 * @param {string} flags the flags
 * @param {string} [description] what it does
 * @param {Function|*} [fn=identity] custom parser
 * @return {Command} this
 * @throws {Error} when broken
 */
function requiredOption(flags, description, fn) { return this; }
/** Describes. @param {string} str the text */
function description(str) { return str; }
/**
 * Parses the arguments.
 * @param {string[]} [argv] the arguments
 * @param {object} [parseOptions] how to parse
 * @param {string} [parseOptions.from] where the arguments are from
 */
function parse(argv, parseOptions) { return argv; }
jQuery.fn = jQuery.prototype = {
  ready: function (fn) { var list = fn; return list; }
};
