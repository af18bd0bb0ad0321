// The sky: a dome at the far plane with the sun and a sheet of high cloud.
uniform sampler2D _Clouds;  // red is thickness and green the light on it

const vec2 Wind = vec2(1.0, 2.0) / 1800.0;

VARYING vec3 vColor, vFromSun;
VARYING vec4 vCloud;  // the place on the sheet in xy over z, and how much cloud shows through the haze

#ifdef VERTEX
void main() {
    PlaceAtInfinity(aPosition);
    vColor = SkyColor(aPosition);
    vFromSun = aPosition - uToSun;
    float height = max(aPosition.y, 0.0) + 0.14;
    vec2 drift = Wind * uTime + uEye.xz / 9000.0;
    vCloud = vec4(aPosition.xz * 0.2 + drift * height, height, smoothstep(0.03, 0.3, aPosition.y));
}
#else
void main() {
    float off = dot(vFromSun, vFromSun);
    float halo = 1.0 / (1.0 + off * 160.0);
    vec3 color = vColor + uSun * (halo * 0.6 * vCloud.w + clamp(2.2 - off * 2600.0, 0.0, 1.0));

    vec2 cloud = texture(_Clouds, vCloud.xy / vCloud.z).rg;
    float cover = clamp((cloud.r + uCloudCover - 1.0) * 2.6, 0.0, 1.0);
    vec3 lit = mix(uCloudShade, uCloudLit, cloud.g) + uSun * halo;
    oColor = vec4(mix(color, lit, cover * (2.0 - cover) * cover * vCloud.w), 1.0);
}
#endif
